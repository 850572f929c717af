@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
    }
    return self;
}

+ (BOOL)supportsSecureCoding
{
    return YES;
}

- (id)initWithCoder:(NSCoder*)coder
{
    if (self = [super init])
    {
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
}

- (id)copyWithZone:(NSZone*)zone
{
    TRoot* copy = [[TRoot allocWithZone:zone] init];
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[TRoot class]])
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [TRoot class], self];
    [text appendString:@">"];
    return text;
}

@end

