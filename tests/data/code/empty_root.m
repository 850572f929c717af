@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
    }
    return self;
}

@end

