@implementation Tpos

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.x = [[dict objectForKey:@"x"] doubleValue];
    }
    return self;
}

@end

@implementation Place

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.pos = [[Tpos alloc] initWithDictionary:[dict objectForKey:@"pos"]];
    }
    return self;
}

@end

