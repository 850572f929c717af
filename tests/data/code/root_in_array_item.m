@implementation Tpos

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.x = [[dict objectForKey:@"x"] doubleValue];
        self.y = [[dict objectForKey:@"y"] intValue];
    }
    return self;
}

@end

